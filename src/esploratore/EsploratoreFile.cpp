#include "esploratore/EsploratoreFile.h"

#include "common/Gest_File.h"
#include "common/TextCodec.h"
#include "esploratore/NomeFileScaricato.h"
#include "link/ComandiOrvek.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

using namespace ComandiOrvek;

const QString EsploratoreFile::ErroreLettura = QStringLiteral("Errore nella lettura dei file!");
const QString EsploratoreFile::Scaricato = QStringLiteral("File scaricato correttamente!");
const QString EsploratoreFile::Attendere = QStringLiteral("Attendere...");
const QString EsploratoreFile::ErroreImmagine =
    QStringLiteral("Errore nella rappresentazione dell'immagine!");

namespace {
const QString Elenco = QStringLiteral("Elenco");
const QString File = QStringLiteral("File");

constexpr int ModoCartella = 16;
constexpr int ModoLettura = 1;
constexpr int StatoRiuscito = 0x00;
constexpr int StatoIgnorato = 0x04;
constexpr int StatoFineElenco = 0xFF;
constexpr int TipoCartella = 2;
constexpr int UltimoCanale = 9;
constexpr int UltimoPassoAttesa = 8;
// The open command carries the path's length in one byte.
constexpr int PercorsoMassimo = 255;

// A robot's name as panel 3 can show it.
QString leggibile(const QString& nome) {
    QString testo = nome;
    for (QChar& c : testo) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char('?');
    }
    return testo;
}
} // namespace

EsploratoreFile::EsploratoreFile(CanaleComandi& COM, VistaEsploraFile& vista,
                                 const QString& cartellaProgramma, const QString& nomeEseguibile)
    : m_COM(COM), m_vista(vista), m_cartellaProgramma(cartellaProgramma), m_nomeEseguibile(nomeEseguibile) {}

void EsploratoreFile::Attivata() {
    // Coming back to the window during a request must not start another: a download would be lost with
    // the window left disabled, a listing would run twice on two channels.
    if (!m_RichiestaInCorso.isEmpty()) return;
    if (m_cartelleElencate == 0) ListaRadice();
}

void EsploratoreFile::ListaRadice() {
    m_RichiestaInCorso = Elenco;
    m_canaleDati = -1;
    ImmagineAttesa(true);
    ApriSuRobot(m_COM, ModoCartella, QString());
    m_vista.svuotaListe();
    m_cartelleElencate = 0;
    m_PrefissoCartella.clear();
}

void EsploratoreFile::ApriCartella(const QString& T) {
    QString percorso = T;
    if (T == QLatin1String("disk"))
        percorso.clear();
    else if (T == QLatin1String("mmc"))
        percorso = QStringLiteral("../mmc");
    else if (T == QLatin1String("usb"))
        percorso = QStringLiteral("../usb");

    m_RichiestaInCorso = Elenco;
    m_canaleDati = -1;
    ApriSuRobot(m_COM, ModoCartella, percorso);
    // The prefix replaces the previous one: the robot's folders are one level below its media.
    m_PrefissoCartella =
        (T == QLatin1String(".") || T == QLatin1String("disk")) ? QString() : T + QLatin1Char('/');
    m_vista.svuotaListe();
    m_cartelleElencate = 0;
}

void EsploratoreFile::ScaricaFile(const QString& F) {
    const QString percorso = m_PrefissoCartella + F;
    // The command could not carry it: nothing would be asked and the window would wait for ever.
    if (percorso.size() > PercorsoMassimo) {
        m_vista.scriviStato(
            QStringLiteral("Percorso troppo lungo, file non richiesto: %1").arg(leggibile(F)));
        return;
    }
    m_RichiestaInCorso = File;
    m_canaleDati = -1;
    m_fileInScaricamento = F;
    // The whole window stays disabled until the data arrives, so the file asked for cannot change.
    m_vista.abilitaFinestra(false);
    ApriSuRobot(m_COM, ModoLettura, percorso);
    m_vista.mostraAreaFoto(F.endsWith(QLatin1String(".jpg")));
    m_vista.scriviStato(Attendere);
    ImmagineAttesa(true);
}

void EsploratoreFile::StatoFile(int numFile, int stato) {
    m_numFile = numFile;
    switch (stato) {
    case StatoRiuscito:
        if (m_RichiestaInCorso == Elenco) {
            LeggiElenco(m_COM, numFile);
            m_vista.scriviStato(QString());
        } else if (m_RichiestaInCorso == File) {
            m_canaleDati = numFile;
            LeggiDaRobot(m_COM, numFile, 255, 255);
        }
        break;
    case StatoFineElenco:
        if (m_RichiestaInCorso == Elenco) {
            m_RichiestaInCorso.clear();
            ImmagineAttesa(false);
            ChiudiCanale(m_COM, numFile);
        }
        break;
    case StatoIgnorato:
        break;
    default:
        // Which channel failed is not known: close them all. The request stays as it is.
        m_vista.scriviStato(ErroreLettura);
        for (int canale = 1; canale <= UltimoCanale; ++canale)
            ChiudiCanale(m_COM, canale);
        break;
    }
}

void EsploratoreFile::VisualizzaElenco(int numFile, int Tipo, const QByteArray& Nome) {
    m_numFile = numFile;
    const QString nome = TextCodec::daByte(Nome);
    if (Tipo == TipoCartella) {
        m_vista.aggiungiCartella(nome);
        ++m_cartelleElencate;
    } else {
        m_vista.aggiungiFile(nome);
    }
    ImmagineAttesa(true);
    LeggiElenco(m_COM, numFile);
}

void EsploratoreFile::DatiFile(int numFile, const QByteArray& dati) {
    m_numFile = numFile;
    if (m_RichiestaInCorso != File) {
        // Data nobody asked for is not written. The input processor moved the animation on for it.
        if (m_RichiestaInCorso.isEmpty()) ImmagineAttesa(false);
        return;
    }
    const QString F = m_fileInScaricamento;
    const QString motivo =
        NomeFileScaricato::MotivoRifiutoInCartella(m_cartellaProgramma, F, m_nomeEseguibile);
    if (!motivo.isEmpty()) {
        // The reason before the name: a long name must not push it out of the status bar.
        m_vista.scriviStato(QStringLiteral("Nome del file rifiutato (%1): %2").arg(motivo, leggibile(F)));
        fineScaricamento(numFile);
        return;
    }
    const QString percorso = Gest_File::nomeSenzaMaiuscole(QDir(m_cartellaProgramma).filePath(F));
    try {
        Gest_File::ScriviFile(percorso, dati);
    } catch (const Gest_File::ErroreFile& e) {
        // The old file keeps its content; the request ends here and is not tried again.
        m_vista.scriviStato(
            QStringLiteral("Impossibile salvare il file (%1): %2").arg(e.motivo, leggibile(F)));
        fineScaricamento(numFile);
        return;
    }
    m_vista.scriviStato(Scaricato);
    if (F.endsWith(QLatin1String(".jpg"))) mostraImmagine(dati, F);
    fineScaricamento(numFile);
}

void EsploratoreFile::ImmagineAttesa(bool Attivo) {
    if (Attivo) m_PassoAttesa = m_PassoAttesa == UltimoPassoAttesa ? 1 : m_PassoAttesa + 1;
    m_vista.mostraAttesa(Attivo, m_PassoAttesa);
}

void EsploratoreFile::fineScaricamento(int numFile) {
    m_RichiestaInCorso.clear();
    m_fileInScaricamento.clear();
    m_canaleDati = -1;
    m_vista.abilitaFinestra(true);
    ImmagineAttesa(false);
    ChiudiCanale(m_COM, numFile);
}

void EsploratoreFile::mostraImmagine(const QByteArray& dati, const QString& F) {
    // Read as a JPEG whatever the content: a file that is not one is reported, not guessed at. The bytes
    // just saved are the file's; the file itself is not opened again.
    QBuffer contenuto;
    contenuto.setData(dati);
    QImageReader lettore(&contenuto, "jpeg");
    lettore.setDecideFormatFromContent(false);
    const QImage immagine = lettore.read();
    if (immagine.isNull()) m_vista.scriviStato(ErroreImmagine);
    m_vista.mostraFoto(immagine, F);
}
