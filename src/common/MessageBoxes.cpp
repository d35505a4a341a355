/*
 * Shows a message box, or passes the request to an answerer installed for tests, and maps the
 * pressed button to a Risposta. The window it stands over, the owner or else the active window, is
 * marked busy for the whole call, scripted answers included. Buttons are added by role with
 * Italian labels and matched back by pointer.
 */
#include "common/MessageBoxes.h"

#include "common/FinestraOccupata.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {
namespace {
// A function-local static, empty until installaRisponditore sets one; while it is empty, real
// boxes are shown.
Risponditore& risponditoreInstallato() {
    static Risponditore r;
    return r;
}

QMessageBox::Icon iconaQt(Icona icona) {
    switch (icona) {
    case Icona::Informazione:
        return QMessageBox::Information;
    case Icona::Critica:
        return QMessageBox::Critical;
    case Icona::Domanda:
        return QMessageBox::Question;
    case Icona::Avviso:
        return QMessageBox::Warning;
    case Icona::Nessuna:
        break;
    }
    // Nessuna falls through to no icon.
    return QMessageBox::NoIcon;
}

} // namespace

void installaRisponditore(Risponditore risponditore) {
    risponditoreInstallato() = std::move(risponditore);
}

Risposta mostra(const QString& testo, const QString& titolo, Icona icona, Pulsanti pulsanti,
                QWidget* proprietario) {
    // An empty title falls back to the program's title, also in what an answerer sees.
    const Richiesta richiesta{testo, titolo.isEmpty() ? TitoloProgramma : titolo, icona, pulsanti,
                              proprietario};
    QWidget* sopra = proprietario ? proprietario : QApplication::activeWindow();
    // The window the box stands over waits for the answer, scripted or not.
    const FinestraOccupata occupata(sopra);
    if (risponditoreInstallato()) return risponditoreInstallato()(richiesta);

    // Created with no standard buttons, so only those added below appear and clickedButton can be
    // compared with them.
    QMessageBox box(iconaQt(icona), richiesta.titolo, testo, QMessageBox::NoButton, sopra);
    QAbstractButton* ok = nullptr;
    QAbstractButton* si = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* annulla = nullptr;
    switch (pulsanti) {
    case Pulsanti::OK:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case Pulsanti::OKAnnulla:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        annulla = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    case Pulsanti::SiNo:
        si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        break;
    case Pulsanti::SiNoAnnulla:
        si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        annulla = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    }
    // Escape is tied to Annulla only where that button exists.
    if (annulla) box.setEscapeButton(annulla);
    box.exec();
    // Null when Esc closed a box with no escape button set, which leads to the fallback below.
    const QAbstractButton* premuto = box.clickedButton();
    if (premuto && premuto == si) return Risposta::Si;
    if (premuto && premuto == no) return Risposta::No;
    if (premuto && premuto == ok) return Risposta::OK;
    if (premuto && premuto == annulla) return Risposta::Annulla;
    // Closing a box that has a Cancel button counts as Cancel; otherwise as OK.
    return pulsanti == Pulsanti::OK ? Risposta::OK : Risposta::Annulla;
}

} // namespace MessageBoxes
