// Keeps the support library non-empty while the driver is still small.
namespace kalvexa_test_support {
int anchor = 0;
}
