#pragma once

namespace zorvan {

/// Registers the general passive skill and its rule records for data assets by their names. Once per process.
void RegisterPassiveTypes();

} // namespace zorvan
