# libical's soname, which sorvel ics loads when it runs (tools/cli/ical_library.cpp):
# from Debian's libical-dev, libical.so -> libical.so.3.x.y gives libical.so.3.
find_library(ICAL_LIBRARY ical REQUIRED)
file(REAL_PATH ${ICAL_LIBRARY} ical_file)
get_filename_component(ical_file ${ical_file} NAME)
string(REGEX MATCH "^libical\\.so\\.[0-9]+" SORVEL_LIBICAL_SONAME ${ical_file})
if(NOT SORVEL_LIBICAL_SONAME)
  message(FATAL_ERROR "no soname in ${ical_file} (from ${ICAL_LIBRARY})")
endif()
