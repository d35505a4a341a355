#pragma once
// The port-number entry shared by the port dialog and the options dialog: a red box with yellow digits
// (txtPorta) in an oval (Shape2), with a spinner (SuGiu) from 1 to 99.
#include "common/CasellaNumero.h"

#include <QWidget>

class QScrollBar;
class Shape;

class VocePorta : public QWidget {
    Q_OBJECT
public:
    static constexpr int Minimo = 1;
    static constexpr int Massimo = 99;

    explicit VocePorta(QWidget* padre);

    CasellaNumero* txtPorta() const { return m_txtPorta; }
    QScrollBar* SuGiu() const { return m_SuGiu; }
    QString testo() const;
    void impostaTesto(const QString& testo);

    // The check run when the box loses the focus, and by OK before it acts: an empty box gets the message
    // and the focus back (false); otherwise above 99 becomes 99, 0 becomes 1, and the spinner takes the
    // number.
    bool valida();

    // The number a text of digits stands for; texts too long for an int count as very large.
    static long long numero(const QString& testo);

private:
    bool txtPorta_LostFocus();

    CasellaNumero* m_txtPorta;
    QScrollBar* m_SuGiu;
    Shape* m_Shape2;
};
