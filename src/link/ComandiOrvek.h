#pragma once
// One procedure per robot command. Each writes its bytes to the port, one write per chunk as the robot
// expects them, and returns at once; none reads from the port. A closed port is reported with the box
// "Non sono collegato al robot"; no caller ever sees a command's error.
#include "link/AttesaRisposta.h"

#include <QString>

class SerialPort;

namespace ComandiOrvek {

// The box for a closed port (8018); any other error number shows nothing.
void NonCollegato(int numeroErrore);

void Collega(SerialPort& COM);
void Scollega(SerialPort& COM);
bool PartenzaVideo(SerialPort& COM, AttesaRisposta& finestra, int FattoreRisoluzione, int ParametroVideo);
void FermaVideo(SerialPort& COM);

void TestaSu(SerialPort& COM, int Passi);
void TestaGiu(SerialPort& COM, int Passi);
void TestaDestra(SerialPort& COM, int Passi);
void TestaSinistra(SerialPort& COM, int Passi);
void LEDTesta(SerialPort& COM, bool Acceso, const QString& Led);
void LEDTestaTutti(SerialPort& COM, bool Acceso);
void Tool(SerialPort& COM, int Lato, bool Acceso);
void Pinza(SerialPort& COM, bool Apri);

void Avanti(SerialPort& COM, int Velocita);
void Indietro(SerialPort& COM, int Velocita);
void RuotaDestra(SerialPort& COM, int Quanto);
void RuotaSinistra(SerialPort& COM, int Quanto);
void Braccio(SerialPort& COM, int Lato, int Movimento);
void StopBase(SerialPort& COM);
void LEDPosizione(SerialPort& COM, bool Valore);
void Bacino(SerialPort& COM, int Posizione);
void ScattaFoto(SerialPort& COM);

void EseguiSuono(SerialPort& COM, int Indice);
void PlayMessaggio(SerialPort& COM, int Numero);
void RegistraMessaggio(SerialPort& COM, int Numero);
void CancellaMessaggio(SerialPort& COM, int Numero);
void StopMessaggio(SerialPort& COM);
void ProgrammaInterno(SerialPort& COM, int Numero);

void RichiediSensori(SerialPort& COM);
void Comando1D(SerialPort& COM);
void Comando1C(SerialPort& COM);

void ApriSuRobot(SerialPort& COM, int Modo, const QString& Percorso);
void ChiudiCanale(SerialPort& COM, int numFile);
void LeggiDaRobot(SerialPort& COM, int numFile, int A, int B);
void LeggiElenco(SerialPort& COM, int numFile);

// The eye-LED mask for a colour letter (V, G, R, B) and a side (s, d); 0 for anything else.
int MascheraLED(const QString& Led);

} // namespace ComandiOrvek
