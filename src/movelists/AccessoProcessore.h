#pragma once
// The list processor as the main window, the link and the editor reach it: made (hidden) when first asked
// about, forgotten when closed.
#include "common/FinestraPigra.h"
#include "movelists/frmProcessor.h"
#include "principale/Finestre.h"

#include <functional>

class LineaRobot;

class AccessoProcessore : public FinestraProcessore {
public:
    // `cartella` gives the program's folder when the window is made; `collega` is the connect attempt.
    AccessoProcessore(QWidget* principale, std::function<QString()> cartella, FinestraEditor& editor,
                      LineaRobot& linea, std::function<void()> collega);

    FinestraPigra<frmProcessor>& finestra() { return m_processore; }

    void mostra() override { m_processore.get()->mostraNormale(); }
    // Asking for the state makes the window, as the input processor's first look at it always has.
    Stato StatoProcessore() override { return m_processore.get()->StatoProcessore(); }
    void VerificaCondizioni(const QString& ValoreInput) override;
    void Stoppa() override;
    void ListaFinita() override;
    void CondizioneDiAvvio(const QString& fileEditor) override {
        m_processore.get()->CondizioneDiAvvio(fileEditor);
    }

private:
    FinestraEditor& m_editor;
    FinestraPigra<frmProcessor> m_processore;
};
