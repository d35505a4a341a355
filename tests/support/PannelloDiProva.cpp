#include "PannelloDiProva.h"

#include <QApplication>

PannelloDiProva::PannelloDiProva() {
    AnteprimaTasti::installa(&p, p);
    p.Form_Load();
    p.show();
    QApplication::setActiveWindow(&p);
    // The main window's activation gives the head picture the focus.
    p.ImgTesta()->setFocus();
}
