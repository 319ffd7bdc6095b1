# The WebAssembly build (the web preset): Debian's clang-19 for wasm32-wasi, with wasi-libc and
# libc++ for that target (packages libc++-19-dev-wasm32, libclang-rt-19-dev-wasm32, wasi-libc,
# lld-19). Its libc++ is built without exceptions, so the program is too.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# No symbols in the module, which the page loads; a stack of 1 MiB as the native program's calls
# may need (wasm-ld's default is 64 KiB).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all -Wl,-z,stack-size=1048576")
# Headers and libraries of the target only; programs are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/include/wasm32-wasi /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
