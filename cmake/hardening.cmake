# The hardening that Debian's own packages are built with (dpkg-buildflags): checked buffer
# functions of the C library, stack protector, stack clash and control-flow protection, the
# relocations read-only and bound at start, and a position-independent program. Only for GCC and
# Clang building for Linux; the Windows cross build and the browser build keep their flags. None
# of it changes the engine's arithmetic: the golden runs give the same results with it.
option(KINEMOL_HARDENING
       "Build with the hardening flags of Debian's packages (GCC and Clang on Linux)" ON)
if(NOT (KINEMOL_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
        AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"))
  return()
endif()

# _FORTIFY_SOURCE needs the optimiser (the C library warns without it), so not in Debug builds;
# nor under the sanitizers, whose own checks of the same calls its checked versions would bypass.
# -U first: some compilers define it themselves, and a second definition is a warning.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_compile_options(-fstack-protector-strong)

# Control-flow protection exists only on x86; stack clash protection not on every target.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "KINEMOL_COMPILER_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endforeach()

# -fPIE rather than CMake's POSITION_INDEPENDENT_CODE, which would build the static libraries
# with -fPIC: GCC then assumes their functions may be replaced at load time and stops inlining
# them into one another. (Qt's targets ask for -fPIC themselves; it comes after this and wins.)
add_compile_options(-fPIE)
add_link_options(LINKER:-z,relro LINKER:-z,now
                 "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>")
