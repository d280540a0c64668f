# The libraries behind scripts/packages.txt, and the artwork packages behind package.json.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui DBus Svg Network Multimedia)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GIF REQUIRED)
find_package(Threads REQUIRED)
find_package(X11 REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(shine REQUIRED IMPORTED_TARGET shine)
pkg_check_modules(mpg123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(soxr REQUIRED IMPORTED_TARGET soxr)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

set(QM_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(QM_NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules)
