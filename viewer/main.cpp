// Scenova: shows RIPscrip scripts as an EGA screen showed them.
int main() { return 0; }
