#pragma once
// Whether a value is among the candidates: plain equality, stopping at the first equal one.
#include <initializer_list>

namespace Se_Casi {
template <class T, class Candidati> bool SeCasi(const T& valore, const Candidati& candidati) {
    for (const auto& c : candidati)
        if (valore == c) return true;
    return false;
}
template <class T> bool SeCasi(const T& valore, std::initializer_list<T> candidati) {
    for (const auto& c : candidati)
        if (valore == c) return true;
    return false;
}
} // namespace Se_Casi
