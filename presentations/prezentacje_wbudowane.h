#pragma once

#include "presentations/kolekcja_prezentacji.h"

namespace kinemol {

// Appends the six built-in presentations, in menu order, to the collection.
void UtworzPrezentacje(KolekcjaPrezentacji& Prezentacje);

}  // namespace kinemol
