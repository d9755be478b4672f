// The game library's build identity.
namespace kalvexa {
const char* BuildName() { return "Kalvexa"; }
}
