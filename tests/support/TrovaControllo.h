#pragma once
// A control under `radice` by name and type; a missing one ends the test program with its name.
#include <QWidget>

template <class T = QWidget> T* trovaControllo(QObject* radice, const QString& nome) {
    for (QObject* o : radice->findChildren<QObject*>(nome))
        if (T::staticMetaObject.cast(o)) return static_cast<T*>(o);
    qFatal("no control %s", qPrintable(nome));
}
