# The scripted session's fingerprints are kept in odciski_sesji.json, which the page's browser
# test reads as well. For the native test this makes a header of it in the build tree,
# <build>/tests/control/generated/control/odciski_sesji.h; a changed JSON file reconfigures.
set(json_sesji ${CMAKE_CURRENT_LIST_DIR}/odciski_sesji.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json_sesji})
file(READ ${json_sesji} json)

string(REPEAT "[0-9a-f]" 16 cyfry)
string(JSON liczba_krokow LENGTH "${json}" kroki)
if(liczba_krokow EQUAL 0)
  message(FATAL_ERROR "${json_sesji}: kroki is empty")
endif()
math(EXPR ostatni "${liczba_krokow} - 1")
set(wiersze "")
foreach(k RANGE ${ostatni})
  string(JSON nazwa GET "${json}" kroki ${k} nazwa)
  if(NOT nazwa MATCHES "^[^\"\\\\]+$")
    message(FATAL_ERROR "${json_sesji}: kroki.${k}.nazwa \"${nazwa}\" cannot stand in C++ as it is")
  endif()
  set(odciski "")
  foreach(pole obraz teksty)
    string(JSON odcisk GET "${json}" kroki ${k} ${pole})
    if(NOT odcisk MATCHES "^0x${cyfry}$")
      message(FATAL_ERROR "${json_sesji}: kroki.${k}.${pole} is \"${odcisk}\", not of the form 0x and 16 hexadecimal digits")
    endif()
    string(APPEND odciski ", ${odcisk}ull")
  endforeach()
  string(APPEND wiersze "    {\"${nazwa}\"${odciski}},\n")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/control/odciski_sesji.h CONTENT [[
// Made by CMake from tests/control/odciski_sesji.json: change that file, not this one.
#pragma once

#include <array>
#include <cstdint>

namespace kinemol::wzorce {

// After each step of the session: its name and the fingerprints of the picture and the texts.
struct KrokSesji {
  const char* nazwa;
  std::uint64_t obraz, teksty;
};

inline constexpr std::array<KrokSesji, @liczba_krokow@> kOdciskiSesji = {{
@wiersze@}};

}  // namespace kinemol::wzorce
]] @ONLY)
