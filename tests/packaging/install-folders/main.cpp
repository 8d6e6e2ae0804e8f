// Stands in for the game: the install rules only need a program to install.
int main() { return 0; }
