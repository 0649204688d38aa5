# Writes the desktop entry at install time (included by the install script, which sets template,
# entry and program): the template with Exec= the installed program's full path, quoted as the
# freedesktop.org desktop entry format asks when it holds a space or a character that format
# reserves.
set(KINEMOL_EXEC "${program}")
if(program MATCHES "[^A-Za-z0-9/._+-]")
  # Inside the quotes \, ", ` and $ take a backslash, and the file's string escaping then doubles
  # every backslash; % is doubled everywhere in Exec.
  string(REPLACE "\\" "\\\\\\\\" quoted "${program}")
  foreach(reserved "\"" "`" "$")
    string(REPLACE "${reserved}" "\\\\${reserved}" quoted "${quoted}")
  endforeach()
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(KINEMOL_EXEC "\"${quoted}\"")
endif()
configure_file("${template}" "${entry}" @ONLY)
