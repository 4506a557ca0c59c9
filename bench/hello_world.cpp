/*
 * Writes one greeting line to standard output, then returns zero.
 */
#include <iostream>

int main() { std::cout << "hello, world\n"; }
