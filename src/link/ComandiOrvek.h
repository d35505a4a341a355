#pragma once
// One procedure per robot command. Each writes its bytes to the line (the port, or the link a window
// gets), one write per chunk as the robot expects them, and returns at once; none reads from it. A closed
// line is reported with the box "Non sono collegato al robot"; no caller ever sees a command's error.
#include "link/AttesaRisposta.h"

#include <QString>

class CanaleComandi;

namespace ComandiOrvek {

// The box for a closed port (8018); any other error number shows nothing.
void NonCollegato(int numeroErrore);

void Collega(CanaleComandi& COM);
void Scollega(CanaleComandi& COM);
bool PartenzaVideo(CanaleComandi& COM, AttesaRisposta& finestra, int FattoreRisoluzione, int ParametroVideo);
void FermaVideo(CanaleComandi& COM);

void TestaSu(CanaleComandi& COM, int Passi);
void TestaGiu(CanaleComandi& COM, int Passi);
void TestaDestra(CanaleComandi& COM, int Passi);
void TestaSinistra(CanaleComandi& COM, int Passi);
void LEDTesta(CanaleComandi& COM, bool Acceso, const QString& Led);
void LEDTestaTutti(CanaleComandi& COM, bool Acceso);
void Tool(CanaleComandi& COM, int Lato, bool Acceso);
void Pinza(CanaleComandi& COM, bool Apri);

void Avanti(CanaleComandi& COM, int Velocita);
void Indietro(CanaleComandi& COM, int Velocita);
void RuotaDestra(CanaleComandi& COM, int Quanto);
void RuotaSinistra(CanaleComandi& COM, int Quanto);
void Braccio(CanaleComandi& COM, int Lato, int Movimento);
void StopBase(CanaleComandi& COM);
void LEDPosizione(CanaleComandi& COM, bool Valore);
void Bacino(CanaleComandi& COM, int Posizione);
void ScattaFoto(CanaleComandi& COM);

void EseguiSuono(CanaleComandi& COM, int Indice);
void PlayMessaggio(CanaleComandi& COM, int Numero);
void RegistraMessaggio(CanaleComandi& COM, int Numero);
void CancellaMessaggio(CanaleComandi& COM, int Numero);
void StopMessaggio(CanaleComandi& COM);
void ProgrammaInterno(CanaleComandi& COM, int Numero);

void RichiediSensori(CanaleComandi& COM);
void Comando1D(CanaleComandi& COM);
void Comando1C(CanaleComandi& COM);

void ApriSuRobot(CanaleComandi& COM, int Modo, const QString& Percorso);
void ChiudiCanale(CanaleComandi& COM, int numFile);
void LeggiDaRobot(CanaleComandi& COM, int numFile, int A, int B);
void LeggiElenco(CanaleComandi& COM, int numFile);

// The eye-LED mask for a colour letter (V, G, R, B) and a side (s, d); 0 for anything else.
int MascheraLED(const QString& Led);

} // namespace ComandiOrvek
