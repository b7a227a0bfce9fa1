# One precompiled header of the outside libraries' headers that most files include, built once and shared by every
# library of zorvan_library: the standard library, fmt, glm, and the protobuf and gRPC headers that the generated
# code includes. Only headers that change with the system's packages belong here, so that no edit in the tree
# rebuilds it. Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that every file includes what it uses.
# Both headers are built again when a system header in them changes under the tree (cmake/SystemHeaders.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/SystemHeaders.cmake)

# A header is reused only by files compiled with the same POSIX thread setting, so every library takes -pthread.
set(ZORVAN_PRECOMPILED_OPTIONS -pthread)

add_library(zorvan_precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
target_link_libraries(zorvan_precompiled PRIVATE fmt::fmt glm::glm protobuf::libprotobuf gRPC::grpc++)
target_compile_options(zorvan_precompiled PRIVATE ${ZORVAN_PRECOMPILED_OPTIONS}
    # No timestamps in the header, so that one restored from the compiler cache passes clang's check.
    -Xclang -fno-pch-timestamp)
set(ZORVAN_PRECOMPILED_HEADERS
    <algorithm>
    <array>
    <atomic>
    <charconv>
    <chrono>
    <cmath>
    <coroutine>
    <cstdint>
    <cstdlib>
    <cstring>
    <deque>
    <exception>
    <filesystem>
    <functional>
    <limits>
    <list>
    <map>
    <memory>
    <mutex>
    <optional>
    <random>
    <set>
    <span>
    <sstream>
    <stdexcept>
    <string>
    <string_view>
    <thread>
    <tuple>
    <type_traits>
    <typeindex>
    <unordered_map>
    <unordered_set>
    <utility>
    <variant>
    <vector>
    <fmt/format.h>
    <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>
    <google/protobuf/arena.h>
    <google/protobuf/arenastring.h>
    <google/protobuf/descriptor.h>
    <google/protobuf/extension_set.h>
    <google/protobuf/generated_message_reflection.h>
    <google/protobuf/generated_message_util.h>
    <google/protobuf/io/coded_stream.h>
    <google/protobuf/map.h>
    <google/protobuf/map_entry.h>
    <google/protobuf/map_field_inl.h>
    <google/protobuf/message.h>
    <google/protobuf/metadata_lite.h>
    <google/protobuf/reflection_ops.h>
    <google/protobuf/repeated_field.h>
    <google/protobuf/unknown_field_set.h>
    <google/protobuf/wire_format.h>
    <grpcpp/client_context.h>
    <grpcpp/completion_queue.h>
    <grpcpp/generic/async_generic_service.h>
    <grpcpp/impl/client_unary_call.h>
    <grpcpp/impl/codegen/proto_utils.h>
    <grpcpp/impl/codegen/server_callback_handlers.h>
    <grpcpp/impl/codegen/status.h>
    <grpcpp/impl/rpc_method.h>
    <grpcpp/impl/rpc_service_method.h>
    <grpcpp/impl/service_type.h>
    <grpcpp/server_context.h>
    <grpcpp/support/async_stream.h>
    <grpcpp/support/async_unary_call.h>
    <grpcpp/support/client_callback.h>
    <grpcpp/support/message_allocator.h>
    <grpcpp/support/method_handler.h>
    <grpcpp/support/server_callback.h>
    <grpcpp/support/stub_options.h>
    <grpcpp/support/sync_stream.h>)
target_precompile_headers(zorvan_precompiled PRIVATE ${ZORVAN_PRECOMPILED_HEADERS})
zorvan_follow_system_headers(zorvan_precompiled)


# The game's screens share a second one that adds the project's own headers that nearly every screen includes: the
# scene and its canvas, the data managers, the screen bases and the managers of the framework. These change more
# often than the outside libraries, and then the header is made again before the screens compile; in return a changed
# screen compiles without parsing them.
set(ZORVAN_GAME_SOURCE_DIR ${PROJECT_SOURCE_DIR}/src/game)
add_library(zorvan_precompiled_game OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
target_link_libraries(zorvan_precompiled_game PRIVATE zorvan_shell)
target_compile_options(zorvan_precompiled_game PRIVATE ${ZORVAN_PRECOMPILED_OPTIONS} -Xclang -fno-pch-timestamp)
target_precompile_headers(zorvan_precompiled_game PRIVATE ${ZORVAN_PRECOMPILED_HEADERS}
    "${PROJECT_SOURCE_DIR}/src/core/Log.h"
    "${PROJECT_SOURCE_DIR}/src/core/Rx.h"
    "${PROJECT_SOURCE_DIR}/src/data/master/MasterDataManager.h"
    "${PROJECT_SOURCE_DIR}/src/data/state/PersistentDataManager.h"
    "${PROJECT_SOURCE_DIR}/src/data/state/TempDataManager.h"
    "${PROJECT_SOURCE_DIR}/src/data/state/WorkDataManager.h"
    "${PROJECT_SOURCE_DIR}/src/engine/animation/Animator.h"
    "${PROJECT_SOURCE_DIR}/src/engine/canvas/Graphic.h"
    "${PROJECT_SOURCE_DIR}/src/engine/canvas/Image.h"
    "${PROJECT_SOURCE_DIR}/src/engine/canvas/RectTransform.h"
    "${PROJECT_SOURCE_DIR}/src/engine/scene/Object.h"
    "${PROJECT_SOURCE_DIR}/src/engine/scene/Reflection.h"
    "${PROJECT_SOURCE_DIR}/src/framework/AudioManager.h"
    "${PROJECT_SOURCE_DIR}/src/framework/GameDefine.h"
    "${PROJECT_SOURCE_DIR}/src/framework/TextLookup.h"
    "${PROJECT_SOURCE_DIR}/src/shell/SceneManager.h"
    "${PROJECT_SOURCE_DIR}/src/shell/ScreenBase.h")
zorvan_follow_system_headers(zorvan_precompiled_game)
