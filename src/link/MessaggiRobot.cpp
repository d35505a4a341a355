/*
 * Sizes the robot's messages and words their readings. The reader first gathers byteIntestazione
 * bytes for a type; only then may lunghezzaMessaggio read the length bytes at index 2 to 3 or at
 * index 3. The battery class feeds both the word and the event text.
 */
#include "link/MessaggiRobot.h"

namespace MessaggiRobot {

int byteIntestazione(unsigned char tipo) {
    switch (tipo) {
    case MessaggioTemperatura:
        return 2;
    case MessaggioBatterie:
        return 3;
    case StatoFile:
        return 3;
    case MessaggioUltrasuoni:
        return 4;
    case DatiFile:
        return 4;
    case VoceElenco:
        return 4;
    default:
        return 1;
    }
}

int lunghezzaMessaggio(const QByteArray& inizio) {
    const auto b = [&](int i) { return int(static_cast<unsigned char>(inizio.at(i))); };
    switch (b(0)) {
    case RigaVideo:
        return LunghezzaRiga;
    case DatiFile:
        // A two-byte length, low byte first. With 0x10 and 0x01 the payload is 272 bytes, so the
        // whole message is 277.
        return (b(2) | (b(3) << 8)) + 5;
    case VoceElenco:
        // A one-byte length at index 3; a value of 7 makes 12 bytes in all.
        return b(3) + 5;
    default:
        // The readings, the file status and unknown bytes are whole once their header is.
        return byteIntestazione(static_cast<unsigned char>(b(0)));
    }
}

// For example, 120 falls in class 2, "(Media)". Anything above 200 is 4, and zero or a negative
// value is 0.
int LivelloBatteria(int livello) {
    if (livello <= 50) return 0;
    if (livello <= 100) return 1;
    if (livello <= 150) return 2;
    if (livello <= 200) return 3;
    return 4;
}

QString ParolaBatteria(int livello) {
    static const char* const parole[] = {"(Scarichissima)", "(Scarica)", "(Media)", "(Carica)",
                                         "(Carichissima)"};
    return QString::fromLatin1(parole[LivelloBatteria(livello)]);
}

QString EventoTemperatura(int gradi) {
    return QStringLiteral("Temperatura:%1").arg(gradi);
}

QString EventoBatterie(int logica, int motori) {
    // Each class is one digit: logic 180 and motors 40 give "Batterie:30".
    return QStringLiteral("Batterie:%1%2").arg(LivelloBatteria(logica)).arg(LivelloBatteria(motori));
}

QString EventoUltrasuoni(bool destro, bool centro, bool sinistro) {
    return QStringLiteral("Ultrasuoni:%1%2%3").arg(int(destro)).arg(int(centro)).arg(int(sinistro));
}

} // namespace MessaggiRobot
