# The battle simulation and its headless player (zorvan-battle) alone, for a build on another CPU (the aarch64
# preset). The libraries keep their names and folders, but take only the sources that the simulation links, so
# that the build needs no more than the C++ runtime, fmt, pugixml, glm, CLI11, SQLite and protobuf's messages. A
# link error here names what a change has made the simulation reach: keep it out of the simulation, or add the file.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Protobuf REQUIRED)

# zorvan_simulation_library(NAME SOURCES FILES... DEPS ...)
#   A static library of some of a folder's files, for the folders whose other files reach the network or a window.
function(zorvan_simulation_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# The messages of every schema, without the gRPC services.
add_subdirectory(src/protocol)
zorvan_library(zorvan_core src/core DEPS fmt::fmt Threads::Threads)
zorvan_simulation_library(zorvan_platform SOURCES src/platform/Database.cpp src/platform/DatabaseStatement.cpp
    DEPS zorvan_core SQLite::SQLite3 fmt::fmt)
zorvan_library(zorvan_engine_scene src/engine/scene DEPS zorvan_core glm::glm pugixml::pugixml)
zorvan_library(zorvan_engine_statemachine src/engine/statemachine DEPS zorvan_engine_scene)
zorvan_simulation_library(zorvan_framework SOURCES src/framework/GameDefine.cpp src/framework/Settings.cpp
    DEPS zorvan_core glm::glm)
zorvan_library(zorvan_data src/data DEPS zorvan_core zorvan_framework zorvan_engine_scene fmt::fmt glm::glm)
zorvan_library(zorvan_data_master src/data/master DEPS zorvan_data zorvan_platform)
# The master database's download belongs to the client's loader.
get_target_property(master_sources zorvan_data_master SOURCES)
list(FILTER master_sources EXCLUDE REGEX "/MasterDataDownload\\.cpp$")
set_target_properties(zorvan_data_master PROPERTIES SOURCES "${master_sources}")
zorvan_library(zorvan_data_model src/data/model DEPS zorvan_data_master zorvan_protocol zorvan_engine_scene)

zorvan_library(zorvan_battle_lockstep src/battle/lockstep DEPS zorvan_core zorvan_protocol)
zorvan_library(zorvan_battle_units src/battle/units DEPS zorvan_battle_lockstep zorvan_data_master zorvan_data_model
    zorvan_engine_scene zorvan_protocol)
zorvan_library(zorvan_battle_skills src/battle/skills DEPS zorvan_battle_units)
zorvan_library(zorvan_battle_passive src/battle/passive DEPS zorvan_battle_skills)
zorvan_library(zorvan_battle_enemy_skills src/battle/enemies/skills DEPS zorvan_battle_skills zorvan_battle_passive)
zorvan_library(zorvan_battle_enemy_ai src/battle/enemies/ai DEPS zorvan_battle_enemy_skills zorvan_engine_statemachine)
zorvan_library(zorvan_battle_enemy_bosses src/battle/enemies/bosses DEPS zorvan_battle_enemy_ai
    zorvan_battle_enemy_skills)
# The session and the asset loader; the lobby and the result upload talk to the servers.
zorvan_simulation_library(zorvan_battle_flow SOURCES src/battle/flow/BattleSession.cpp
    src/battle/flow/PreloadManager.cpp
    DEPS zorvan_battle_units zorvan_battle_skills zorvan_battle_passive zorvan_battle_enemy_skills
    zorvan_battle_enemy_bosses zorvan_protocol)
add_subdirectory(src/battle/sample)

add_subdirectory(tools/battle)
