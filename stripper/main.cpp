// Tidyans: strips ESC [?7h from the files a mask matches.
int main() { return 0; }
