// Phrases and sounds.
#include "frmPrincipale.h"

void frmPrincipale::costruisciFrasiSuoni(QWidget*) {}
