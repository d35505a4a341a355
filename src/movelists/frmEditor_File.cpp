// The editor's File menu: new, open, save and save as, and the move-list file's reader.
#include "movelists/frmEditor.h"

#include "common/FileDialogs.h"
#include "common/FiltroEventi.h"
#include "common/FinestraOccupata.h"
#include "common/VisErrori.h"
#include "movelists/CaricamentoMosse.h"
#include "movelists/ModelloMosse.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace {
const QString FiltroMosse = QStringLiteral("Mosse|*.zvm");
// A file read within this is in the list before anything could be seen of the wait: the link is held
// up no longer than a repaint.
constexpr int AttesaInvisibileMs = 50;
// A read that takes longer shows how far it got, and can be cancelled.
constexpr int AttesaSenzaProgressoMs = 500;
constexpr int AggiornaProgressoMs = 100;
constexpr int PassiProgresso = 1000;

FileMosse::Lettura annullata() {
    FileMosse::Lettura l;
    l.riuscito = false;
    l.annullata = true;
    return l;
}

bool haCartella(const QString& nome) {
    return nome.contains(QLatin1Char('\\')) || nome.contains(QLatin1Char('/'));
}
} // namespace

FileMosse::Esito frmEditor::CaricaLista(const QString& nome) {
    if (listaInEsecuzione()) pulEsegui_Click();
    QPointer<frmEditor> questo(this);
    // Until the new list is in, no trigger of the list processor may put another one in its place.
    const FinestraOccupata occupata(this);
    // Read on a thread of its own: a list of millions of lines takes seconds, and meanwhile the link's
    // polls go on and the keys still stop the robot.
    CaricamentoMosse caricamento(
        nome, RigheMosse::PiuLarga{m_modello->larghezze(), ModelloMosse::CaratteriMostrati});
    if (!caricamento.attendi(AttesaInvisibileMs)) attendiCaricamento(caricamento);
    if (!questo) return annullata();
    // Left by a loop that ended early (the program's end): given up, which is quick.
    if (!caricamento.finito()) {
        caricamento.annulla();
        caricamento.attendiFine();
    }
    FileMosse::Lettura lettura = caricamento.prendiLettura();
    // Cancelled: the list stays as it was.
    if (lettura.annullata) return lettura;
    // After a fault the lines read before it stay, as they were read.
    m_modello->sostituisci(std::move(lettura.righe), caricamento.piuLarga());
    selezionaRiga(-1);
    if (!lettura.riuscito) {
        // What is left is neither the earlier file's list nor the whole of this one: it has no file, so
        // no name stands over it and Salva asks for one.
        impostaEtichettaFile(QString());
        m_nomeFile.clear();
        return lettura;
    }
    impostaEtichettaFile(FileMosse::nomeSenzaCartella(nome));
    listaComeNelFile();
    return lettura;
}

void frmEditor::attendiCaricamento(CaricamentoMosse& caricamento) {
    // The list is not the user's to change while it is being replaced; the rest of the program goes on.
    QPointer<frmEditor> questo(this);
    QPointer<QWidget> fuoco = focusWidget();
    m_area->setEnabled(false);
    m_barraMenu->setEnabled(false);
    QEventLoop ciclo;
    connect(&caricamento, &CaricamentoMosse::terminato, &ciclo, &QEventLoop::quit);
    // Closing the editor meanwhile gives the read up; the window stays, and closes at the next try.
    QPointer<FiltroEventi> chiusura = FiltroEventi::su(this, [&caricamento](QObject*, QEvent* e) {
        if (e->type() != QEvent::Close) return false;
        caricamento.annulla();
        e->ignore();
        return true;
    });
    QPointer<QProgressDialog> progresso;
    QTimer mostra;
    mostra.setSingleShot(true);
    connect(&mostra, &QTimer::timeout, this, [&] {
        progresso = new QProgressDialog(this);
        progresso->setWindowTitle(windowTitle());
        progresso->setLabelText(QStringLiteral("Apertura di %1 in corso...")
                                    .arg(FileMosse::nomeSenzaCartella(caricamento.nomeFile())));
        progresso->setCancelButtonText(QStringLiteral("Annulla"));
        progresso->setRange(0, PassiProgresso);
        progresso->setMinimumDuration(0);
        progresso->setAutoReset(false);
        progresso->setAutoClose(false);
        progresso->setWindowModality(Qt::WindowModal);
        connect(progresso, &QProgressDialog::canceled, &ciclo, [&caricamento] { caricamento.annulla(); });
        progresso->setValue(int(caricamento.quota() * (PassiProgresso - 1)));
        progresso->show();
    });
    mostra.start(int(qMax<qint64>(0, AttesaSenzaProgressoMs - caricamento.trascorsiMs())));
    QTimer aggiorna;
    connect(&aggiorna, &QTimer::timeout, &ciclo, [&] {
        if (progresso && !progresso->wasCanceled())
            progresso->setValue(int(caricamento.quota() * (PassiProgresso - 1)));
    });
    aggiorna.start(AggiornaProgressoMs);
    if (!caricamento.finito()) ciclo.exec();
    if (!questo) return;
    delete progresso;
    delete chiusura;
    m_area->setEnabled(true);
    m_barraMenu->setEnabled(true);
    if (fuoco) fuoco->setFocus();
}

void frmEditor::mnuFileNuovo_Click() {
    if (ChiediSalvataggio()) return;
    if (listaInEsecuzione()) pulEsegui_Click();
    impostaEtichettaFile(QString());
    m_nomeFile.clear();
    m_modello->svuota();
    listaComeNelFile();
}

void frmEditor::mnuFileApri_Click() {
    if (ChiediSalvataggio()) return;
    const QString nome =
        FileDialogs::scegli(FileDialogs::Tipo::Apri, this, QStringLiteral("Apri"), FiltroMosse);
    if (nome.isEmpty()) return; // the user's cancel
    const FileMosse::Esito esito = CaricaLista(nome);
    if (esito.annullata) return;
    if (!esito.riuscito) {
        VisErrori::MostraErrore(esito.descrizione, QString(), this);
        return;
    }
    m_nomeFile = nome;
}

bool frmEditor::mnuFileSalva_Click() {
    if (ListaVuota(true)) return false;
    if (m_nomeFile.isEmpty()) return mnuFileSalvacome_Click();
    // A save that cannot be written keeps the old file, says why, and leaves the list modified.
    const FileMosse::Esito esito = FileMosse::scrivi(m_nomeFile, m_modello->righe());
    if (!esito.riuscito) {
        VisErrori::MostraErrore(esito.descrizione, QString(), this);
        return false;
    }
    if (haCartella(m_nomeFile)) impostaEtichettaFile(FileMosse::nomeSenzaCartella(m_nomeFile));
    listaComeNelFile();
    return true;
}

bool frmEditor::mnuFileSalvacome_Click() {
    if (ListaVuota(true)) return false;
    const QString nome = FileDialogs::scegli(FileDialogs::Tipo::Salva, this, QStringLiteral("Salva con nome"),
                                             FiltroMosse, m_nomeFile);
    if (nome.isEmpty()) return false;
    const QString prima = m_nomeFile;
    m_nomeFile = nome;
    if (mnuFileSalva_Click()) return true;
    // A name that was never written is not the list's file.
    m_nomeFile = prima;
    return false;
}

void frmEditor::mnuFileEsci_Click() {
    close();
}
