#pragma once
// The robot file explorer "Esplora Risorse": the folder and file lists of the folder being listed, the
// home button, the wait animation and the photo area of a downloaded picture. The exchange with the robot
// is EsploratoreFile's; this window forwards its clicks and the input processor's hand-overs there and
// shows what it is told.
#include "esploratore/DisposizioneEsploraFile.h"
#include "esploratore/EsploratoreFile.h"

#include <QWidget>

class LineaRobot;
class QLabel;
class QListWidget;
class QToolButton;

class frmEsploraFile : public QWidget, private VistaEsploraFile {
    Q_OBJECT
public:
    // Downloads go into the current folder, the program's. `principale` owns the window.
    explicit frmEsploraFile(LineaRobot& linea, QWidget* principale = nullptr);

    QListWidget* lstCartelle() const { return m_lstCartelle; }
    QListWidget* lstFile() const { return m_lstFile; }
    QToolButton* pulHome() const { return m_pulHome; }
    QLabel* imgAttesa() const { return m_imgAttesa; }
    QLabel* imgFoto() const { return m_imgFoto; }
    QLabel* lblNomeFoto() const { return m_lblNomeFoto; }
    const EsploratoreFile& esploratore() const { return m_esploratore; }

    // Hand-overs of the input processor.
    void StatoFile(int numFile, int stato) { m_esploratore.StatoFile(numFile, stato); }
    void DatiFile(int numFile, const QByteArray& dati) { m_esploratore.DatiFile(numFile, dati); }
    void VisualizzaElenco(int numFile, int Tipo, const QByteArray& Nome) {
        m_esploratore.VisualizzaElenco(numFile, Tipo, Nome);
    }
    void ImmagineAttesa(bool Attivo) { m_esploratore.ImmagineAttesa(Attivo); }

    // Frame `passo` (1..8) of the wait animation.
    static QString percorsoFotogramma(int passo);
    // The window's outer size (frame included, in twips) for a client area of `client` pixels: the layout
    // rules measure the outer size, and the frame is taken as the usual one whatever the desktop draws.
    static QSize dimensioneEsternaTwips(QSize client);

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Handlers.
    void Form_Activate();
    void Form_Resize();
    void pulHome_Click();
    void lstCartelle_DblClick();
    void lstFile_DblClick();

    // VistaEsploraFile.
    void aggiungiCartella(const QString& nome) override;
    void aggiungiFile(const QString& nome) override;
    void svuotaListe() override;
    void mostraAttesa(bool visibile, int passo) override;
    void abilitaFinestra(bool abilitata) override;
    void scriviStato(const QString& testo) override;
    void mostraAreaFoto(bool visibile) override;
    void mostraFoto(const QImage& immagine, const QString& nome) override;

    void applicaDisposizione();
    void aggiornaColonne();

    LineaRobot& m_linea;
    QListWidget* m_lstCartelle;
    QListWidget* m_lstFile;
    QToolButton* m_pulHome;
    QLabel* m_imgAttesa;
    QLabel* m_imgFoto;
    QLabel* m_lblNomeFoto;
    DisposizioneEsploraFile m_disposizione;
    int m_larghezzaNomi = 0; // pixels: the widest name of the file list
    EsploratoreFile m_esploratore;
};
