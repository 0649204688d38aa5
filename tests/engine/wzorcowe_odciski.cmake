# The golden runs' fingerprints are kept in wzorcowe_odciski.json, which the page's browser test
# reads as well. For the native test this makes a header of it in the build tree,
# <build>/tests/engine/generated/engine/wzorcowe_odciski.h; a changed JSON file reconfigures.
set(json_wzorcow ${CMAKE_CURRENT_LIST_DIR}/wzorcowe_odciski.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json_wzorcow})
file(READ ${json_wzorcow} json)

# The JSON array at the path ARGN, each element checked against the pattern and followed by the
# suffix, joined with commas into out.
function(kinemol_tablica_z_json out wzorzec przyrostek)
  list(JOIN ARGN "." sciezka)
  string(JSON n LENGTH "${json}" ${ARGN})
  if(n EQUAL 0)
    message(FATAL_ERROR "${json_wzorcow}: ${sciezka} is empty")
  endif()
  math(EXPR ostatni "${n} - 1")
  set(elementy "")
  foreach(k RANGE ${ostatni})
    string(JSON e GET "${json}" ${ARGN} ${k})
    if(NOT e MATCHES "${wzorzec}")
      message(FATAL_ERROR "${json_wzorcow}: ${sciezka}.${k} is \"${e}\", not of the form ${wzorzec}")
    endif()
    list(APPEND elementy "${e}${przyrostek}")
  endforeach()
  list(JOIN elementy ", " elementy)
  set(${out} "${elementy}" PARENT_SCOPE)
endfunction()

string(REPEAT "[0-9a-f]" 16 cyfry)
set(odcisk "^0x${cyfry}$")
kinemol_tablica_z_json(punkty "^[1-9][0-9]*$" "" punktyKontrolne)
string(JSON liczba_punktow LENGTH "${json}" punktyKontrolne)
string(JSON liczba_prezentacji LENGTH "${json}" prezentacje)
math(EXPR ostatnia "${liczba_prezentacji} - 1")
set(wiersze "")
foreach(k RANGE ${ostatnia})
  string(JSON p GET "${json}" prezentacje ${k} prezentacja)
  kinemol_tablica_z_json(odciski "${odcisk}" ull prezentacje ${k} odciski)
  string(JSON n LENGTH "${json}" prezentacje ${k} odciski)
  if(NOT n EQUAL liczba_punktow)
    message(FATAL_ERROR "${json_wzorcow}: presentation ${p} has ${n} fingerprints for ${liczba_punktow} checkpoints")
  endif()
  string(APPEND wiersze "    {${p}, {${odciski}}},\n")
endforeach()
string(JSON kroki_lancucha GET "${json}" krokiLancucha)
kinemol_tablica_z_json(lancuch "${odcisk}" ull lancuch)
string(JSON liczba_ogniw LENGTH "${json}" lancuch)

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/engine/wzorcowe_odciski.h CONTENT [[
// Made by CMake from tests/engine/wzorcowe_odciski.json: change that file, not this one.
#pragma once

#include <array>
#include <cstdint>

namespace kinemol::wzorce {

// The steps after which each presentation's run is fingerprinted.
inline constexpr std::array<int, @liczba_punktow@> kPunktyKontrolne = {@punkty@};
using Odciski = std::array<std::uint64_t, kPunktyKontrolne.size()>;

struct Wzorzec {
  int prezentacja;
  Odciski odciski;
};

inline constexpr std::array<Wzorzec, @liczba_prezentacji@> kWzorce = {{
@wiersze@}};

// The chain: each presentation in turn stepped this often, fingerprinted after each.
inline constexpr int kKrokiLancucha = @kroki_lancucha@;
inline constexpr std::array<std::uint64_t, @liczba_ogniw@> kLancuch = {@lancuch@};

}  // namespace kinemol::wzorce
]] @ONLY)
