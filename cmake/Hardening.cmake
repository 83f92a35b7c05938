# SPDX-FileCopyrightText: The Quendrill developers
# SPDX-License-Identifier: MIT
#
# The hardening Debian builds its own packages with (dpkg-buildflags, hardening=+all), for the
# whole project: stack protector, stack clash protection, control-flow protection where the
# target has it, checked string and memory functions, and a read-only relocation table bound at
# start-up (-z relro -z now). Position-independent executables are the compiler's default.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "QUENDRILL_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
        add_compile_options(${flag})
    endif()
endforeach()
add_compile_options(-Wformat -Werror=format-security)

# _FORTIFY_SOURCE needs optimisation, and the sanitizers and the fuzzer check memory their own
# way (fortified calls would bypass their interceptors).
if(NOT QUENDRILL_SANITIZE AND NOT QUENDRILL_FUZZ)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

check_linker_flag(CXX "LINKER:-z,relro,-z,now" QUENDRILL_HAS_BIND_NOW)
if(QUENDRILL_HAS_BIND_NOW)
    add_link_options("LINKER:-z,relro,-z,now")
endif()
