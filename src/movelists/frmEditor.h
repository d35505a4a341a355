#pragma once
// The move-list editor "Tarsel": the move list lstMosse, its modified state and the recording switch.
#include <QWidget>

class QListWidget;
class QToolButton;

class frmEditor : public QWidget {
    Q_OBJECT
public:
    explicit frmEditor(QWidget* principale);

    QListWidget* lstMosse() const { return m_lstMosse; }
    QToolButton* opzInsComandi() const { return m_opzInsComandi; }

    // "True"/"-1": nothing unsaved; "False": changed since the last load, save or clear.
    QString ListaSalvata = QStringLiteral("-1");
    // "-1" at creation; "Aperto" once minimising the main window has hidden the editor.
    QString EditorNascosto = QStringLiteral("-1");

    bool registrazioneAttiva() const; // the switch is ticked
    void opzInsComandi_Click();

    // Inserts a line after the selected one (at the top when none is) and selects it.
    void inserisciRiga(const QString& riga);

    // Asks the editor's closing questions; false when the user kept it open.
    bool chiudi();

    // Where the editor stands beside the main window, in twips: frame of the main window in twips.
    static QPoint posizioneAccanto(int sinistraPrincipale, int alto, int larghezza);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void aggiornaInterruttore();

    QListWidget* m_lstMosse;
    QToolButton* m_opzInsComandi;
};
