# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

# Writes the version information with the build's date and time. string(TIMESTAMP) honours
# SOURCE_DATE_EPOCH, so a reproducible build carries the date of its sources (read as UTC there,
# the builder's local time otherwise).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZONE UTC)
endif()
string(TIMESTAMP BUILD_DATE "%Y/%m/%d" ${ZONE})
string(TIMESTAMP BUILD_HOUR "%H" ${ZONE})
string(TIMESTAMP BUILD_MINUTE "%M" ${ZONE})
math(EXPR BUILD_HOUR "${BUILD_HOUR}")
math(EXPR BUILD_MINUTE "${BUILD_MINUTE}")
set(CONTENT "[Version]
ProductVersion=${PRODUCT_VERSION}
FileVersion=${FILE_VERSION}

[Build]
Date=${BUILD_DATE}
Hour=${BUILD_HOUR}
Minute=${BUILD_MINUTE}
")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" OLD)
endif()
if(NOT "${OLD}" STREQUAL "${CONTENT}")
    file(WRITE "${OUTPUT}" "${CONTENT}")
endif()
