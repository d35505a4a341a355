#pragma once
// The robot file explorer without its window: the listing and download exchange with the robot, the
// saving of a downloaded file and the loading of a downloaded picture. The window forwards its clicks and
// the input processor's hand-overs here, and shows what the VistaEsploraFile calls tell it.
#include <QByteArray>
#include <QImage>
#include <QString>

class CanaleComandi;

// What the explorer's window shows.
class VistaEsploraFile {
public:
    virtual ~VistaEsploraFile() = default;
    virtual void aggiungiCartella(const QString& nome) = 0; // appended to lstCartelle
    virtual void aggiungiFile(const QString& nome) = 0;     // appended to lstFile
    virtual void svuotaListe() = 0;                         // both lists emptied
    // imgAttesa shown with frame `passo` (1..8) of the animation, or hidden.
    virtual void mostraAttesa(bool visibile, int passo) = 0;
    virtual void abilitaFinestra(bool abilitata) = 0;
    virtual void scriviStato(const QString& testo) = 0; // status-bar panel 3
    // imgFoto and lblNomeFoto shown or hidden; the window lays itself out again.
    virtual void mostraAreaFoto(bool visibile) = 0;
    // imgFoto shows `immagine` (cleared when it is null), lblNomeFoto shows `nome`.
    virtual void mostraFoto(const QImage& immagine, const QString& nome) = 0;
};

class EsploratoreFile {
public:
    // Downloads go into `cartellaProgramma`; `nomeEseguibile` is the program's own file, never replaced.
    EsploratoreFile(CanaleComandi& COM, VistaEsploraFile& vista, const QString& cartellaProgramma,
                    const QString& nomeEseguibile);

    // The window was activated: a root listing when no folder is listed yet and no request is under way.
    void Attivata();
    // pulHome: the root listing.
    void ListaRadice();
    // Double click on the folder entry `T`.
    void ApriCartella(const QString& T);
    // Double click on the file entry `F`.
    void ScaricaFile(const QString& F);

    // Hand-overs of the input processor.
    void StatoFile(int numFile, int stato);
    void VisualizzaElenco(int numFile, int Tipo, const QByteArray& Nome);
    void DatiFile(int numFile, const QByteArray& dati);
    void ImmagineAttesa(bool Attivo);

    // "" nothing under way, "Elenco" a listing, "File" a download.
    QString RichiestaInCorso() const { return m_RichiestaInCorso; }
    QString PrefissoCartella() const { return m_PrefissoCartella; }
    int PassoAttesa() const { return m_PassoAttesa; }
    int canale() const { return m_numFile; } // the channel of the last reply, -1 before any
    // The channel the file's data was asked on, while the download waits for it; -1 otherwise.
    int canaleInScaricamento() const { return m_canaleDati; }
    QString fileInScaricamento() const { return m_fileInScaricamento; }
    QString cartellaProgramma() const { return m_cartellaProgramma; }

    static const QString ErroreLettura;
    static const QString Scaricato;
    static const QString Attendere;
    static const QString ErroreImmagine;

private:
    void fineScaricamento(int numFile);
    void mostraImmagine(const QByteArray& dati, const QString& F);

    CanaleComandi& m_COM;
    VistaEsploraFile& m_vista;
    QString m_cartellaProgramma;
    QString m_nomeEseguibile;

    QString m_RichiestaInCorso;
    QString m_PrefissoCartella;
    QString m_fileInScaricamento;
    int m_PassoAttesa = 0;
    int m_numFile = -1;
    int m_canaleDati = -1;
    int m_cartelleElencate = 0;
};
