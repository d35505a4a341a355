/*
 * A dialog that edits the port number and the auto-connect flag. On its first show it fills itself
 * from "Porta COM" and Prog.dat, and read errors fall back to the defaults and the warning label.
 * OK first makes the port box check its number, then stages both files in one SostituzioneFile. It
 * replaces them only when both were prepared, and it reports every failure together.
 */
#include "principale/frmOpzioni.h"

#include "common/CasellaNumero.h"
#include "common/CentraSulloSchermo.h"
#include "common/Gest_File.h"
#include "common/SostituzioneFile.h"
#include "common/Twips.h"
#include "common/VisErrori.h"
#include "link/FilePortaCOM.h"
#include "link/VocePorta.h"
#include "principale/ImpostazioniFile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

frmOpzioni::frmOpzioni(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmOpzioni"));
    setWindowTitle(QStringLiteral("Opzioni"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(dimensioneTwips(4245, 3345));
    centraSulloSchermo(this);
    // Deleted when closed, so each opening starts from a new dialog and a fresh load.
    setAttribute(Qt::WA_DeleteOnClose);

    m_pulOK = new QPushButton(QStringLiteral("OK"), this);
    m_pulOK->setObjectName(QStringLiteral("pulOK"));
    m_pulOK->setGeometry(rettangoloTwips(840, 2760, 1215, 375));
    // Neither button turns default just by taking focus.
    m_pulOK->setAutoDefault(false);
    m_pulAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    m_pulAnnulla->setObjectName(QStringLiteral("pulAnnulla"));
    m_pulAnnulla->setGeometry(rettangoloTwips(2220, 2760, 1215, 375));
    m_pulAnnulla->setAutoDefault(false);

    auto* Frame1 = new QGroupBox(QStringLiteral("Porta COM"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(rettangoloTwips(120, 120, 4005, 1980));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0,0,255); }"));
    m_voce = new VocePorta(Frame1);
    m_voce->move(twipsInPixel(1080), twipsInPixel(300));

    m_lblSpiegazioneCOM = new QLabel(QStringLiteral("Il numero di porta utilizzato per connettersi"), Frame1);
    m_lblSpiegazioneCOM->setObjectName(QStringLiteral("lblSpiegazioneCOM"));
    m_lblSpiegazioneCOM->setGeometry(rettangoloTwips(120, 1080, 3765, 780));
    m_lblSpiegazioneCOM->setWordWrap(true);
    m_lblSpiegazioneCOM->setAlignment(Qt::AlignCenter);
    m_lblSpiegazioneCOM->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));

    m_lblAttenzionePorta = new QLabel(
        QStringLiteral(
            "Attenzione: non è stato impostato il numero di porta COM. Senza di esso non è possibile "
            "collegarsi al ROBOT!"),
        Frame1);
    m_lblAttenzionePorta->setObjectName(QStringLiteral("lblAttenzionePorta"));
    // The warning sits exactly over the explanation, and Form_Activate shows one of the two.
    m_lblAttenzionePorta->setGeometry(m_lblSpiegazioneCOM->geometry());
    m_lblAttenzionePorta->setWordWrap(true);
    m_lblAttenzionePorta->setAlignment(Qt::AlignCenter);
    m_lblAttenzionePorta->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    m_lblAttenzionePorta->hide();

    m_opzCollegaAut = new QCheckBox(QStringLiteral("Collega automaticamente ad Orvek all'avvio"), this);
    m_opzCollegaAut->setObjectName(QStringLiteral("opzCollegaAut"));
    m_opzCollegaAut->setGeometry(rettangoloTwips(60, 2220, 4125, 375));
    QFont piccolo = m_opzCollegaAut->font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.9);
    m_opzCollegaAut->setFont(piccolo);
    // Stays checked when Prog.dat is unreadable or its number is neither 0 nor 1, which matches
    // collegaAllAvvio connecting when the file cannot be read.
    m_opzCollegaAut->setChecked(true);

    // OK comes first in the tab order.
    setTabOrder(m_pulOK, m_pulAnnulla);
    setTabOrder(m_pulAnnulla, m_voce->txtPorta());
    setTabOrder(m_voce->txtPorta(), m_opzCollegaAut);

    connect(m_pulOK, &QPushButton::clicked, this, &frmOpzioni::pulOK_Click);
    connect(m_pulAnnulla, &QPushButton::clicked, this, &frmOpzioni::pulAnnulla_Click);
}

void frmOpzioni::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The flag keeps the loading to one pass, so a later show does not overwrite what the user has
    // typed.
    if (!m_caricato) {
        m_caricato = true;
        Form_Activate();
        m_pulOK->setFocus();
    }
}

void frmOpzioni::Form_Activate() {
    bool portaLetta = false;
    try {
        // Reads at most FilePortaCOM::DimensioneMassima bytes and keeps only the text before the
        // first comma or line end.
        const QString testo = ImpostazioniFile::primoCampo(
            Gest_File::LeggiFile(ImpostazioniFile::FilePorta, 0, FilePortaCOM::DimensioneMassima));
        // An empty field counts as no port, just like a missing or unreadable file.
        if (!testo.isEmpty()) {
            portaLetta = true;
            m_voce->impostaTesto(testo);
            const long long numero = VocePorta::numero(testo);
            // A number the spinner cannot take ends the loading here, as read.
            if (numero < VocePorta::Minimo || numero > VocePorta::Massimo) return;
            m_voce->SuGiu()->setValue(int(numero));
        }
    } catch (const Gest_File::ErroreFile&) {
    }
    if (!portaLetta) {
        m_lblAttenzionePorta->show();
        m_lblSpiegazioneCOM->hide();
    }

    try {
        const auto flag = ImpostazioniFile::numeroIniziale(ImpostazioniFile::LeggiProg());
        // Only 0 or 1 changes the box: "0;" unchecks it, while "2;" or "x" leaves it as it is.
        if (flag && (*flag == 0 || *flag == 1)) m_opzCollegaAut->setChecked(*flag == 1);
    } catch (const Gest_File::ErroreFile&) {
    }
}

void frmOpzioni::pulOK_Click() {
    // Whatever happened to the focus, a number the user has been at is checked before it is saved; an
    // empty box has no port to save, and its message sends the user back to it.
    if (!m_voce->txtPorta()->correggiPrimaDiAgire()) return;
    // Both files or neither: Annulla after a failed OK must leave the settings as they were. Each file that
    // cannot be saved is named with the reason, and the dialog stays, to try again or give up.
    Gest_File::SostituzioneFile insieme;
    // Errors are collected rather than thrown, so a failure of both files is reported in one
    // message.
    QStringList errori;
    try {
        // Written as Latin-1 followed by CR LF, the format primoCampo reads back.
        insieme.prepara(ImpostazioniFile::FilePorta, m_voce->testo().toLatin1() + "\r\n");
    } catch (const Gest_File::ErroreFile& e) {
        errori << e.descrizione;
    }
    try {
        // Keeps the bytes after Prog.dat's first ";", so only the flag changes.
        ImpostazioniFile::PreparaCollegaAut(insieme, m_opzCollegaAut->isChecked());
    } catch (const Gest_File::ErroreFile& e) {
        errori << e.descrizione;
    }
    // Nothing is replaced unless both files were prepared.
    if (errori.isEmpty()) {
        try {
            insieme.sostituisci();
        } catch (const Gest_File::ErroreFile& e) {
            errori << e.descrizione;
        }
    }
    if (!errori.isEmpty()) {
        VisErrori::MostraErrore(errori.join(QLatin1Char('\n')), QString(), this);
        return;
    }
    // Closes and, through WA_DeleteOnClose, deletes the dialog.
    accept();
}

void frmOpzioni::pulAnnulla_Click() {
    reject();
}
