# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers. The "-posix" flavour has
# the threads that std::thread and GoogleTest need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_velmora_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_velmora_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_velmora_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_velmora_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_velmora_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Linked statically, the programs run on any Windows without the compiler's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The build's own programs (tests, test discovery) run through Wine when it is there, by a script
# that starts a program again when the loader failed before it began. Debian installs the loader
# outside the PATH.
find_program(VELMORA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VELMORA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${VELMORA_WINE})
endif()
