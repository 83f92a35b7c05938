# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Writes the version information as a build does and checks the date and time it carries.
file(REMOVE "${OUTPUT}")
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/WriteVersionInfo.cmake)
file(READ "${OUTPUT}" written)
foreach(expected "Date=${EXPECT_DATE}" "Hour=${EXPECT_HOUR}\n" "Minute=${EXPECT_MINUTE}\n"
                 "ProductVersion=${PRODUCT_VERSION}\n")
    string(FIND "${written}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The version information lacks \"${expected}\":\n${written}")
    endif()
endforeach()
