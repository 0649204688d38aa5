# Writes the Debian copyright file (the machine-readable format) from the project's LICENSE:
#   cmake -DLICENSE=... -DOUTPUT=... -DUPSTREAM_NAME=... -DUPSTREAM_CONTACT=... [-DSOURCE=...]
#         -P debian_copyright.cmake
# (SOURCE, where the sources are published, is left out when empty.)
# LICENSE is the MIT licence as its authors publish it: the title, the copyright lines, then the
# permission notice and the disclaimer. Any other licence stops the build rather than be named
# wrongly here.
cmake_minimum_required(VERSION 3.25)

file(READ "${LICENSE}" text)
string(REPLACE "\r\n" "\n" text "${text}")
if(NOT text MATCHES "^MIT License\n")
  message(FATAL_ERROR "${LICENSE} does not begin with \"MIT License\", "
                      "the licence the copyright file names")
endif()

# The holders' lines ("Copyright (c) YEARS HOLDER"), and the licence's text after the last.
set(copyright_line "\nCopyright \\([cC]\\) ([^\n]+)")
string(REGEX MATCHALL "${copyright_line}" lines "${text}")
if(NOT lines)
  message(FATAL_ERROR "${LICENSE} has no line \"Copyright (c) ...\"")
endif()
set(holders)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "${copyright_line}" "\\1" holder "${line}")
  list(APPEND holders "${holder}")
endforeach()
list(JOIN holders "\n " holders)
string(REGEX REPLACE "^.*${copyright_line}" "" text "${text}")
string(STRIP "${text}" text)

# In a field an empty line is written ".", and each line after the first begins with a space.
while(text MATCHES "\n\n")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
endwhile()
string(REPLACE "\n" "\n " text "${text}")

set(source_field "")
if(SOURCE)
  set(source_field "Source: ${SOURCE}\n")
endif()

# "Expat" is this licence's name in Debian's format, where "MIT" names several different texts.
file(WRITE "${OUTPUT}" "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${UPSTREAM_NAME}
Upstream-Contact: ${UPSTREAM_CONTACT}
${source_field}
Files: *
Copyright: ${holders}
License: Expat
 ${text}
")
