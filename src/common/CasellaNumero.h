#pragma once
// A number box: red with yellow digits, and only digits and Backspace reach it from the keyboard (no cut,
// nothing dropped on it, pasted text only when it is all digits). A vertical spinner beside it may
// step the number. Its owner gives the correction that runs when the user leaves the box; an action that
// uses the number calls correggi() first, so it never acts on an uncorrected number, whatever happened
// to the focus.
#include <QLineEdit>
#include <functional>

class QScrollBar;

class CasellaNumero : public QLineEdit {
    Q_OBJECT
public:
    CasellaNumero(const QString& nome, const QString& testo, QWidget* padre);
    ~CasellaNumero() override;

    // The spinner, beside the box in the same parent: the highest number at the top, the upper arrow and
    // the wheel turned up raise it; each change writes its value into the box. It starts at minimo.
    QScrollBar* aggiungiSpinner(const QString& nome, int minimo, int massimo);
    QScrollBar* spinner() const { return m_spinner; }

    // The correction on leaving the box. Returning false refuses the text: the focus goes back into the
    // box.
    using Correzione = std::function<bool()>;
    void setCorrezione(Correzione correzione) { m_correzione = std::move(correzione); }

    // Runs the correction now; false when the text is refused. The refusal that the press of this very
    // click has shown (the press took the focus from the box) is not shown a second time.
    bool correggi();

    // For an action that acts as if the box had been left: runs the correction that leaving the box owes,
    // when the user has been in the box since its last correction and the focus has not run it.
    bool correggiPrimaDiAgire();

    // The value of the text's leading digits (0 without any); longer numbers count as 999999999999.
    static long long numero(const QString& testo);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool esegui();
    void fuocoCambiato(QWidget* ora);

    QMetaObject::Connection m_sulFuoco;
    QScrollBar* m_spinner = nullptr;
    Correzione m_correzione;
    bool m_inCorrezione = false;
    bool m_daCorreggere = false;    // the user has been in the box since its last correction
    bool m_rifiutoDelClic = false;  // the refusal shown when a mouse press took the focus
    bool m_uscitaInSospeso = false; // the focus went to another window or a pop-up
};
