#pragma once

#include "ui/animation/TypeWriterEffect.h"

#include <string>

namespace zorvan::Kerzo::ExtensionMethods {

/// Gives the typewriter a number to reveal, written in decimal.
inline void SetText(TypeWriterEffect& typeWriterEffect, int value) {
    typeWriterEffect.text(std::to_string(value));
}

inline void SetText(TypeWriterEffect& typeWriterEffect, const std::string& value) {
    typeWriterEffect.text(value);
}

} // namespace zorvan::Kerzo::ExtensionMethods
