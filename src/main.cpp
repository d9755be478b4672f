// The game's entry point; the application start-up grows here as the scenes land.
int main() { return 0; }
