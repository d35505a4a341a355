#pragma once
// The other windows as the main window's link code reaches them. Each window fills in its part when it
// is built; a part left empty behaves as a window that is not there (not shown, nothing to do).
#include <QByteArray>
#include <QString>
#include <functional>

class frmEditor;

struct AltreFinestre {
    // Splash window: shown and closed by start-up; visibility, its progress label, its wait animation
    // and the abandon flag for the connect attempt.
    std::function<void()> mostraSplash;
    std::function<void()> chiudiSplash;
    std::function<bool()> splashVisibile;
    std::function<void(const QString&)> scriviSplash;
    std::function<void()> avviaAnimazioneSplash;
    std::function<QString()> RinunciaCollegamento;
    std::function<void(const QString&)> impostaRinunciaCollegamento;

    // Camera window.
    std::function<bool()> cameraMostrata;
    std::function<void()> chiudiCamera;
    std::function<void()> mostraCamera;
    std::function<void(const QByteArray&)> CalcolaRiga;

    // File explorer.
    std::function<bool()> esploratoreMostrato;
    std::function<void()> chiudiEsploratore;
    std::function<void()> mostraEsploratore;
    std::function<void(int numFile, int stato)> StatoFile;
    std::function<void(int numFile, const QByteArray& dati)> DatiFile;
    std::function<void(int numFile, int tipo, const QByteArray& nome)> VisualizzaElenco;
    std::function<void(bool attivo)> ImmagineAttesa;

    // List processor.
    std::function<QString()> StatoProcessore;
    std::function<void(const QString&)> VerificaCondizioni;
    std::function<void()> Stoppa;
    std::function<void()> mostraProcessore;

    // The move-list editor, created (hidden) at its first use; whether it exists now.
    std::function<frmEditor*()> editor;
    std::function<bool()> editorCaricato;

    // Windows opened from the toolbar.
    std::function<void()> mostraOpzioni;
    std::function<void()> mostraEditor;
    std::function<void()> mostraImmaginiAcquisite;
};
