# Testing in the Qt build: Debian's GoogleTest, and Qt's test library for
# the suites that reach the Qt widgets; the tests run as they are built.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
