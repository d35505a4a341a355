#pragma once
// The port-number entry shared by the port dialog and the options dialog: a red box with yellow digits
// (txtPorta) in an oval (Shape2), with a spinner (SuGiu) from 1 to 99.
#include <QWidget>

class QLineEdit;
class QScrollBar;
class Shape;

class VocePorta : public QWidget {
    Q_OBJECT
public:
    static constexpr int Minimo = 1;
    static constexpr int Massimo = 99;

    explicit VocePorta(QWidget* padre);

    QLineEdit* txtPorta() const { return m_txtPorta; }
    QScrollBar* SuGiu() const { return m_SuGiu; }
    QString testo() const;
    void impostaTesto(const QString& testo);

    // The check run when the box loses the focus and on OK: an empty box gets the message and the focus
    // back (false); otherwise above 99 becomes 99, 0 becomes 1, and the spinner takes the number.
    bool valida();

    // True while the box is still empty after its message was shown (a click that took the focus out of
    // the box has just shown it; the click itself should not show it again).
    bool messaggioAppenaMostrato() const { return m_messaggioMostrato && testo().isEmpty(); }

    // The number a text of digits stands for; texts too long for an int count as very large.
    static long long numero(const QString& testo);

signals:
    void validazioneFallita(); // after the message of an empty box

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QLineEdit* m_txtPorta;
    QScrollBar* m_SuGiu;
    Shape* m_Shape2;
    bool m_inValidazione = false;
    bool m_messaggioMostrato = false;
};
