#include "common/FileDialogs.h"

#include "common/FinestraOccupata.h"
#include "common/SoloEseguibili.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace FileDialogs {
namespace {
Scelta& sceltaInstallata() {
    static Scelta s;
    return s;
}

// "Mosse|*.zvm|Tutti|*.*" becomes "Mosse (*.zvm);;Tutti (*.*)".
QString filtroQt(const QString& filtro) {
    const QStringList parti = filtro.split(QLatin1Char('|'));
    QStringList voci;
    for (int i = 0; i + 1 < parti.size(); i += 2)
        voci << QStringLiteral("%1 (%2)").arg(
            parti[i], QString(parti[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return voci.join(QStringLiteral(";;"));
}
} // namespace

void installaScelta(Scelta scelta) {
    sceltaInstallata() = std::move(scelta);
}

QString scegli(Tipo tipo, QWidget* padre, const QString& titolo, const QString& filtro,
               const QString& nomeIniziale) {
    // The window the dialog stands over waits for the choice, scripted or not.
    const FinestraOccupata occupata(padre ? padre : QApplication::activeWindow());
    if (sceltaInstallata()) return sceltaInstallata()(Richiesta{tipo, titolo, filtro, nomeIniziale});
#ifndef Q_OS_WIN
    if (tipo == Tipo::ApriProgramma) {
        QFileDialog dialogo(padre, titolo, nomeIniziale);
        dialogo.setOption(QFileDialog::DontUseNativeDialog); // the platform's own ignores the proxy below
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setNameFilter(filtro.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" (*)"));
        // The dialog's own filter with QDir::Executable lets nothing through, folders included.
        dialogo.setProxyModel(new SoloEseguibili(&dialogo));
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    }
#endif
    if (tipo != Tipo::Salva)
        return QFileDialog::getOpenFileName(padre, titolo, nomeIniziale, filtroQt(filtro));
    return QFileDialog::getSaveFileName(padre, titolo, nomeIniziale, filtroQt(filtro));
}
} // namespace FileDialogs
