# nahodna_text_folder(<var> <prefix> <sysconfdir>): the absolute folder that
# the four texts are installed into on Linux, for an install into <prefix>:
# nahodna-cisla under <sysconfdir>, which is absolute or relative to the
# prefix, except that the prefix /usr (or /) has it under /etc, as
# GNUInstallDirs has it for its own full paths. Included at configure time
# and by the install scripts, which know the prefix only at install time.
function(nahodna_text_folder var prefix sysconfdir)
  if(IS_ABSOLUTE "${sysconfdir}")
    set(folder "${sysconfdir}")
  elseif(prefix MATCHES "^/(usr/?)?$")
    set(folder "/${sysconfdir}")
  else()
    string(REGEX REPLACE "/+$" "" prefix "${prefix}")
    set(folder "${prefix}/${sysconfdir}")
  endif()
  set(${var} "${folder}/nahodna-cisla" PARENT_SCOPE)
endfunction()
