#include "link/NomePorta.h"

namespace NomePorta {
namespace {
constexpr int UltimaPorta = 255;
}

QString nomeFile(int numero) {
    return QStringLiteral("COM%1").arg(numero);
}

int numeroDelFile(const QString& nome) {
    QString base = nome;
    while (base.endsWith(QLatin1Char('.')) || base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    if (!base.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) return 0;
    const QString cifre = base.mid(3);
    // Only the digits the lookup writes: no sign, no leading zero, at most three.
    if (cifre.isEmpty() || cifre.size() > 3 || cifre.startsWith(QLatin1Char('0'))) return 0;
    for (const QChar c : cifre) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    }
    const int numero = cifre.toInt();
    return numero <= UltimaPorta ? numero : 0;
}

} // namespace NomePorta
