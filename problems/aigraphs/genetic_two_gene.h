// Genetic algorithm on four two-gene chromosomes.
#pragma once

/// Head: the statement, the answer table and the seven saveboxes of the
/// colour squares, the exchange scheme "pokolen" and the population "hromos".
void AI14Head();
/// One variant: the genes from the digits of P6 and P7, the quality function
/// from P1..P4, four stages; the answer row holds the four totals and the best.
void AI14Variant();
