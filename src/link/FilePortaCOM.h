#pragma once
// The port-number file "Porta COM": the port number as digits and CR LF.
#include <QtGlobal>

namespace FilePortaCOM {
// Far more than a number, the blanks before it and a line end; a file beyond it holds no port number to
// look for, and is not read.
constexpr qint64 DimensioneMassima = 1024 * 1024;
} // namespace FilePortaCOM
