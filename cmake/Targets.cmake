# The build tree holds a complete program folder, laid out as "cmake --install" lays it out.
set(ORVANDEL_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/program)

# Every library shares one precompiled header of Qt and standard headers.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(orvandel_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(orvandel_precompiled PUBLIC Qt6::Widgets Qt6::SerialPort Qt6::Network Qt6::PrintSupport)
set(ORVANDEL_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <optional> <string> <unordered_map>
    <variant> <vector> <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QImage> <QLabel>
    <QLineEdit> <QMenu> <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QTimer> <QWidget>)
target_precompile_headers(orvandel_precompiled PRIVATE ${ORVANDEL_PRECOMPILED_HEADERS})

# orvandel_library(<name> [USES <library>...])
# Makes the static library orvandel_<name> of all sources in and below the current folder but main.cpp.
function(orvandel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(orvandel_${name} STATIC ${sources})
    target_include_directories(orvandel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orvandel_${name} PUBLIC ${ARG_USES})
    target_precompile_headers(orvandel_${name} REUSE_FROM orvandel_precompiled)
endfunction()

# orvandel_program(<name> <library>)
# Makes a program of the current folder's main.cpp and puts it into the program folder.
function(orvandel_program name library)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVANDEL_PROGRAM_FOLDER})
    install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()
