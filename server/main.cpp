// The development back end's program.
int main() { return 0; }
