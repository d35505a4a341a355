// The editor's File menu: new, open, save and save as, and the move-list file's reader.
#include "movelists/frmEditor.h"

#include "common/FileDialogs.h"
#include "common/VisErrori.h"
#include "movelists/ModelloMosse.h"

#include <QLabel>

namespace {
const QString FiltroMosse = QStringLiteral("Mosse|*.zvm");

bool haCartella(const QString& nome) {
    return nome.contains(QLatin1Char('\\')) || nome.contains(QLatin1Char('/'));
}
} // namespace

FileMosse::Esito frmEditor::CaricaLista(const QString& nome) {
    if (listaInEsecuzione()) pulEsegui_Click();
    m_modello->svuota();
    FileMosse::Lettura lettura = FileMosse::leggi(nome);
    // After a fault the lines read before it stay, as they were read.
    m_modello->sostituisci(std::move(lettura.righe));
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
