#pragma once
// The robot's messages: a type byte and a fixed or announced length. Pure rules, no window.
#include <QByteArray>
#include <QString>

namespace MessaggiRobot {
constexpr unsigned char RigaVideo = 0x0D;
constexpr unsigned char MessaggioTemperatura = 0x1F;
constexpr unsigned char MessaggioBatterie = 0x20;
constexpr unsigned char MessaggioUltrasuoni = 0x21;
constexpr unsigned char StatoFile = 0x2A;
constexpr unsigned char DatiFile = 0x2D;
constexpr unsigned char VoceElenco = 0x2F;

constexpr int LunghezzaRiga = 161;
constexpr int TemperaturaMassimaMostrata = 50;
constexpr int LarghezzaBarraPiena = 615; // twips

// Bytes a message of this type needs before its length is known (the type byte included).
int byteIntestazione(unsigned char tipo);
// The whole length of the message that starts with `inizio`, which holds at least its header bytes:
// fixed for the readings and status, the announced payload plus five for file data and listing entries.
// A byte of no known type is a message of its own.
int lunghezzaMessaggio(const QByteArray& inizio);

// The battery class 0..4 of a raw byte, and its word.
int LivelloBatteria(int livello);
QString ParolaBatteria(int livello);

// The texts handed to the list processor for each sensor reading.
QString EventoTemperatura(int gradi);
QString EventoBatterie(int logica, int motori);
QString EventoUltrasuoni(bool destro, bool centro, bool sinistro);
} // namespace MessaggiRobot
