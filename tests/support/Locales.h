#pragma once

#include <memory>

#include "record/Locale.h"

enum class Language { English, German, Russian };

// The locale of the United States, Germany or Russia: the real one on Windows, where it also
// becomes the calling thread's, and an imitation elsewhere.
std::unique_ptr<record::Locale> LocaleOf(Language language);
