set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-g1 -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=. -fno-semantic-interposition
                    -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
if(DUODUO_WERROR)
    add_compile_options(-Werror)
endif()

if(DUODUO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-Og -fno-omit-frame-pointer -funsigned-char -D_GLIBCXX_ASSERTIONS ${sanitizers})
    add_link_options(${sanitizers})
else()
    # GCC 12 reports overlapping copies, wrongly, inside std::string's operator+ when it optimises.
    add_compile_options(-O2 -Wno-restrict)
endif()

if(DUODUO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
