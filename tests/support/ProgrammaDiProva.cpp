#include "ProgrammaDiProva.h"

#include "link/BarraStato.h"
#include "movelists/frmEditor.h"
#include "principale/frmPrincipale.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTimer>

ProgrammaDiProva::ProgrammaDiProva() : cartellaPrima(QDir::currentPath()), porta(new FakePort), app(porta) {
    w().impostaCartellaProgramma(cartella.path());
    QFile prog(QDir(cartella.path()).filePath(QStringLiteral("Prog.dat")));
    if (prog.open(QIODevice::WriteOnly)) prog.write("0;00:00:00,no,no,no,no");
    prog.close();
    app.avvia();
    QApplication::setActiveWindow(&w());
    porta->open();
    porta->dopoScrittura = [this](const QByteArray&) {
        if (!risponde) return;
        if (ritardoRisposta == 0)
            porta->feed(QByteArray(1, '\x06'));
        else
            QTimer::singleShot(ritardoRisposta, porta, [this] { porta->feed(QByteArray(1, '\x06')); });
    };
}

ProgrammaDiProva::~ProgrammaDiProva() {
    QDir::setCurrent(cartellaPrima);
}

QObject* ProgrammaDiProva::trova(const QString& nome, const QMetaObject* tipo) {
    for (QObject* o : w().findChildren<QObject*>(nome))
        if (tipo->cast(o)) return o;
    qFatal("no control %s", qPrintable(nome));
}

QString ProgrammaDiProva::stato() {
    return w().barraStato()->testo(3);
}

void ProgrammaDiProva::registra() {
    app.editor()->show();
    QApplication::setActiveWindow(&w());
}

QStringList ProgrammaDiProva::righe() {
    QStringList r;
    for (int i = 0; i < app.editor()->lstMosse()->count(); ++i)
        r << app.editor()->lstMosse()->item(i)->text();
    return r;
}
